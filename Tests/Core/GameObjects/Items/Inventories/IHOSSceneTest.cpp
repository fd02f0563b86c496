// Placeholder: filled by its share.
