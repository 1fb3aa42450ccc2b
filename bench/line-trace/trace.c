// Preloaded into velmor2-cli and stb-sim by bench/line-trace/run.sh: notes every read and write
// (the clock when it returned, how long it took, the file descriptor, the count and the first
// byte) in memory, and writes them out when the program ends, to $LINE_TRACE_DIR/PID.NAME.log.
// A few hundred nanoseconds a call, so the turnarounds it measures are hardly moved by it.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

typedef struct
{
    long long at;   // CLOCK_MONOTONIC, ns, when the call returned
    long long took; // ns
    int fd;
    long result;
    int first; // the first byte, or -1
    char op;   // 'R' or 'W'
} Event;

enum
{
    kCapacity = 4000000
};
static Event* events;
static long count;
static ssize_t (*real_read)(int, void*, size_t);
static ssize_t (*real_write)(int, const void*, size_t);

static long long Now(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

static void Note(char op, int fd, long result, int first, long long start)
{
    if (events == NULL || fd <= 2)
        return;
    const long i = __atomic_fetch_add(&count, 1, __ATOMIC_RELAXED);
    if (i >= kCapacity)
        return;
    const long long at = Now();
    events[i] = (Event){at, at - start, fd, result, first, op};
}

__attribute__((constructor)) static void Start(void)
{
    real_read = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
    real_write = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    events = malloc(sizeof(Event) * kCapacity);
}

__attribute__((destructor)) static void Finish(void)
{
    const char* dir = getenv("LINE_TRACE_DIR");
    if (dir == NULL || events == NULL)
        return;
    Event* all = events;
    events = NULL; // the writes below are not traced
    char path[4096];
    snprintf(path, sizeof path, "%s/%d.%s.log", dir, (int)getpid(), program_invocation_short_name);
    FILE* f = fopen(path, "w");
    if (f == NULL)
        return;
    const long n = count < kCapacity ? count : kCapacity;
    for (long i = 0; i < n; ++i)
        fprintf(f, "%lld %lld %c %d %ld %d\n", all[i].at, all[i].took, all[i].op, all[i].fd, all[i].result,
                all[i].first);
    fclose(f);
}

ssize_t read(int fd, void* buffer, size_t length)
{
    const long long start = Now();
    const ssize_t r = real_read(fd, buffer, length);
    const int saved = errno;
    Note('R', fd, (long)r, r > 0 ? ((unsigned char*)buffer)[0] : -1, start);
    errno = saved;
    return r;
}

ssize_t write(int fd, const void* buffer, size_t length)
{
    const long long start = Now();
    const ssize_t r = real_write(fd, buffer, length);
    const int saved = errno;
    Note('W', fd, (long)r, length > 0 ? ((const unsigned char*)buffer)[0] : -1, start);
    errno = saved;
    return r;
}
