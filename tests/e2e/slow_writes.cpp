// Preloaded into a program (LD_PRELOAD) to make its writes to regular files
// slow and short, as a busy or network disk may: each write() stores at most
// PLUSSZO_WRITE_PIECE bytes, after a pause of PLUSSZO_WRITE_PAUSE_MS
// milliseconds. Other files (the terminal, pipes) are left alone.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

namespace {

using WriteFunction = ssize_t (*)(int, const void*, size_t);

long setting(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? 0 : std::atol(value);
}

}  // namespace

extern "C" ssize_t write(int file, const void* data, size_t size)
{
    static const auto next = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
    static const long piece = setting("PLUSSZO_WRITE_PIECE");
    static const long pause = setting("PLUSSZO_WRITE_PAUSE_MS");
    struct stat status {};
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        if (pause > 0) {
            const timespec wait{pause / 1000, (pause % 1000) * 1000000};
            nanosleep(&wait, nullptr);
        }
        if (piece > 0 && size > static_cast<size_t>(piece))
            size = static_cast<size_t>(piece);
    }
    return next(file, data, size);
}
