#include "zbt/record.hpp"

#include "fuzz.hpp"

/// Whatever is read must survive being saved and read again.
void fuzz(std::string_view input) {
    const zbt::Record record = zbt::readRecord(input);
    if (record.isAbsent()) return;
    const std::string written = zbt::writeRecord(record);
    require(zbt::writeRecord(zbt::readRecord(written)) == written);
}
