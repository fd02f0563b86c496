// Placeholder until the puzzle is built.
