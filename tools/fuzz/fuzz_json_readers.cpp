/*
 * Hands each libFuzzer input to the JSON readers as unterminated text.
 */
#include <cstddef>
#include <cstdint>

#include "exercise_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nm::fuzz::ExerciseJsonReaders({reinterpret_cast<const char*>(data), size});
    return 0;
}
