#pragma once

// The reading machinery belongs to the data set: its sources, tests, fuzz targets and benchmarks
// reach it through the quelmora_data_internals target; everything else uses the headers in data/.
#ifndef QUELMORA_DATA_INTERNALS
#error "reading/ is private to the data set; include the headers in data/ instead"
#endif
