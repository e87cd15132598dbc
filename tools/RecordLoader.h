// The records of a records file all at once, for the programs that take
// sample records outside the host: the tests, the decoding benchmark and the
// fuzz seed maker. They read them as the host does, with its reader, and
// take a file whole or not at all, so that their inputs cannot shrink unseen.
#pragma once

#include <string>
#include <vector>

#include "tools/RecordFile.h"

namespace Morvik {
namespace Host {

// Appends the records of the file at `path` to `records`, in file order;
// blank lines and comments are passed over. False, with `error` set and
// `records` left as it was, when the file cannot be opened or read to its
// end, when it is binary or UTF-16 text, or at its first malformed line
// ("PATH:LINE: what is wrong").
bool loadRecords(const std::string& path, std::vector<RecordLine>& records, std::string& error);

}  // namespace Host
}  // namespace Morvik
