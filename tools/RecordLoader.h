// The records of a records file all at once, for the programs that take
// sample records outside the host: the tests, the decoding benchmark and the
// fuzz seed maker. They read them as the host does, with its reader.
#pragma once

#include <string>
#include <vector>

#include "tools/RecordFile.h"

namespace Morvik {
namespace Host {

// Appends the records of the file at `path` to `records`, in file order. Its
// lines end as LineReader ends them (at a line feed, CR LF or a lone CR);
// lines that hold no record, blank, comment or malformed ones, are passed
// over. False when the file cannot be opened or reading it fails.
bool loadRecords(const std::string& path, std::vector<RecordLine>& records);

}  // namespace Host
}  // namespace Morvik
