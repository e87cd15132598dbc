// Turns sample record files into fuzz seed inputs, one file per record:
//   make-fuzz-seeds OUTPUT-DIR FILE...
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "tools/RecordLoader.h"

// Loads each file in turn, encodes its records with FuzzInput::encode and writes each result to a
// numbered seed file. Wrong usage returns 2; a file that cannot be loaded ends the run with 1,
// leaving the seeds of earlier files in place.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: make-fuzz-seeds OUTPUT-DIR FILE...\n";
        return 2;
    }
    int written = 0;
    for (int f = 2; f < argc; ++f) {
        std::vector<Morvik::Host::RecordLine> records;
        std::string error;
        if (!Morvik::Host::loadRecords(argv[f], records, error)) {
            std::cerr << "make-fuzz-seeds: " << error << "\n";
            return 1;
        }
        for (const Morvik::Host::RecordLine& record : records) {
            std::vector<std::uint8_t> input =
                FuzzInput::encode(record.headerKind, record.messageId, record.direction, record.payload);
            // The number runs on across files, so two files of three and two records give seed-1
            // to seed-5 without overwriting. Binary mode keeps an octet 0A from being expanded on
            // Windows.
            std::ofstream out(std::string(argv[1]) + "/seed-" + std::to_string(++written), std::ios::binary);
            out.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
        }
    }
    std::cout << written << " seeds\n";
    return 0;
}
