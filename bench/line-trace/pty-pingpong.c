// How long a one-byte round trip through a pty takes on this host: a real-time parent writes a
// byte to the pty's master, a child echoes it from the slave, the parent waits for it; then the
// parent sleeps GAP_US before the next. Prints the median, percentiles and the slow ones.
//
//   cc -O2 -o pty-pingpong bench/line-trace/pty-pingpong.c && ./pty-pingpong SECONDS GAP_US
#define _GNU_SOURCE
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

static long long Now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

static int Compare(const void* a, const void* b)
{
    const long long x = *(const long long*)a;
    const long long y = *(const long long*)b;
    return x < y ? -1 : x > y;
}

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        fprintf(stderr, "usage: pty-pingpong SECONDS GAP_US\n");
        return 2;
    }
    const int seconds = atoi(argv[1]);
    const long gap = atol(argv[2]);
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        return 1;
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    struct termios t;
    if (slave < 0 || tcgetattr(slave, &t) != 0)
        return 1;
    cfmakeraw(&t);
    tcsetattr(slave, TCSANOW, &t);
    if (fork() == 0)
    {
        close(master);
        char b;
        while (read(slave, &b, 1) == 1 && b != 'q')
        {
            if (write(slave, &b, 1) != 1)
                break;
        }
        _exit(0);
    }
    close(slave);
    const struct sched_param param = {.sched_priority = 10};
    sched_setscheduler(0, SCHED_FIFO, &param); // as stb-sim --realtime; refused without the right
    const long capacity = 4000000;
    long long* trips = malloc(sizeof(long long) * capacity);
    long n = 0;
    const long long end = Now() + seconds * 1000000000LL;
    while (Now() < end && n < capacity)
    {
        char b = 'x';
        const long long start = Now();
        if (write(master, &b, 1) != 1)
            break;
        struct pollfd p = {master, POLLIN, 0};
        poll(&p, 1, -1);
        if (read(master, &b, 1) != 1)
            break;
        trips[n++] = Now() - start;
        if (gap > 0)
        {
            const struct timespec pause = {gap / 1000000, (gap % 1000000) * 1000};
            nanosleep(&pause, NULL);
        }
    }
    const char q = 'q';
    if (write(master, &q, 1) == 1)
        wait(NULL);
    if (n == 0)
        return 1;
    long over[3] = {0, 0, 0}; // 0.5 ms, 1 ms, 2 ms
    for (long i = 0; i < n; ++i)
    {
        over[0] += trips[i] > 500000;
        over[1] += trips[i] > 1000000;
        over[2] += trips[i] > 2000000;
    }
    qsort(trips, n, sizeof trips[0], Compare);
    printf("%ld round trips: median %.1f us, 90th percentile %.1f us, 99th %.1f us; over 0.5 ms %ld, "
           "over 1 ms %ld, over 2 ms %ld (%.1f%%); slowest %.0f us\n",
           n, trips[n / 2] / 1e3, trips[n * 9 / 10] / 1e3, trips[n * 99 / 100] / 1e3, over[0], over[1],
           over[2], 100.0 * over[2] / n, trips[n - 1] / 1e3);
    return 0;
}
