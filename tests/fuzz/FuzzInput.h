// How the fuzz target reads arbitrary bytes as one trace record, and the
// reverse for turning sample records into seed inputs.
//
//   octet 0     bit 0: header kind raw (else chosen from the known kinds)
//               bit 1: message id raw (else chosen from the catalogue)
//               bits 2-3: direction (1 uplink, 2 downlink, else unknown)
//   octets 1-2  header kind, or the index into the known kinds (modulo)
//   octets 3-4  message id, or the index into the catalogue (modulo)
//   octets 5-   payload
// Missing octets count as 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Runtime.h"
#include "plugin/catalogue/Catalogue.h"

namespace FuzzInput {

using Morvik::Zibrel::Runtime::Direction;
using Morvik::Zibrel::Runtime::Log;

// Every header kind of the two factories.
constexpr unsigned kHeaderKinds[] = {
    4155, 4156, 4157, 4158, 4159, 4160, 4161, 4162, 4163, 4164, 4165, 4166, 4167, 4168, 4169, 4170, 4171,
    4280, 4281, 4282, 4283, 4284, 4285, 4286, 4287, 4288, 4289, 4290, 4291, 4292, 4293, 4294, 4295, 4296,
    4297, 4298, 4299, 4300, 4301, 4302, 4303, 4304, 4305, 4306, 4307, 4308, 4309, 4310, 4311, 4312, 4313,
    4314, 4315, 4316, 4441, 4442, 4443, 4444, 4445, 4446, 4447, 4448, 4449, 4450, 4451, 4452, 4453, 4454,
    4455, 4456, 4457, 4458, 4459, 4460, 4461, 4462, 4463, 4464, 4465, 4466, 4467, 4468, 4469, 4470, 4471,
    4472, 4475, 4476, 4482, 4483, 4484};
constexpr std::size_t kHeaderKindCount = sizeof(kHeaderKinds) / sizeof(kHeaderKinds[0]);
constexpr std::size_t kPayloadStart = 5;

inline unsigned octet(const std::uint8_t* data, std::size_t size, std::size_t i) { return i < size ? data[i] : 0; }
inline unsigned word(const std::uint8_t* data, std::size_t size, std::size_t i) {
    return octet(data, size, i) << 8 | octet(data, size, i + 1);
}

inline Log record(const std::uint8_t* data, std::size_t size) {
    unsigned flags = octet(data, size, 0);
    unsigned kind = word(data, size, 1);
    unsigned id = word(data, size, 3);
    if (!(flags & 1)) kind = kHeaderKinds[kind % kHeaderKindCount];
    if (!(flags & 2)) id = Morvik::Decoder::Text::catalogueId(id % Morvik::Decoder::Text::catalogueSize());
    unsigned dir = flags >> 2 & 3;
    Direction direction = dir == 1 ? Direction::Uplink : dir == 2 ? Direction::Downlink : Direction::Unknown;
    std::vector<std::uint8_t> payload;
    if (size > kPayloadStart) payload.assign(data + kPayloadStart, data + size);
    return Log(kind, id, direction, payload);
}

// The input that record() turns back into this record (kinds and ids above
// 16 bits are cut).
inline std::vector<std::uint8_t> encode(unsigned kind, unsigned id, Direction direction,
                                        const std::vector<std::uint8_t>& payload) {
    unsigned flags = direction == Direction::Uplink ? 4 : direction == Direction::Downlink ? 8 : 0;
    unsigned kindField = kind;
    unsigned idField = id;
    flags |= 1 | 2;
    for (std::size_t i = 0; i < kHeaderKindCount; ++i)
        if (kHeaderKinds[i] == kind) {
            kindField = static_cast<unsigned>(i);
            flags &= ~1u;
        }
    for (std::size_t i = 0; i < Morvik::Decoder::Text::catalogueSize(); ++i)
        if (Morvik::Decoder::Text::catalogueId(i) == id) {
            idField = static_cast<unsigned>(i);
            flags &= ~2u;
        }
    std::vector<std::uint8_t> out = {static_cast<std::uint8_t>(flags),
                                     static_cast<std::uint8_t>(kindField >> 8), static_cast<std::uint8_t>(kindField),
                                     static_cast<std::uint8_t>(idField >> 8), static_cast<std::uint8_t>(idField)};
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

}  // namespace FuzzInput
