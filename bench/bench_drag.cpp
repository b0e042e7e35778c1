// Benchmarks: drag.
