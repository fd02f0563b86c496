// (filled by its share)
