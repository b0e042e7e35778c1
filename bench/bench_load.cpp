// Benchmarks: load.
