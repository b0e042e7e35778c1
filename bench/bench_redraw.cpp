// Benchmarks: redraw.
