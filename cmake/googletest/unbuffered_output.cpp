// Test programs under Wine write into a pipe, which the C runtime buffers in
// full: a program that dies loses all it printed. Unbuffered, a failed test
// shows how far it got, and a program that printed nothing never reached main.
#include <cstdio>

namespace {

struct UnbufferedOutput {
    UnbufferedOutput() {
        std::setvbuf(stdout, nullptr, _IONBF, 0);
        std::setvbuf(stderr, nullptr, _IONBF, 0);
    }
} unbufferedOutput;

}  // namespace
