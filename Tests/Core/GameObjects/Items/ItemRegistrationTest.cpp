// Filled by its share.
