// The memory that a census of the 図鑑 page takes: the page's own desk (its run, the watch that
// summarises it every 150 ms and the book) runs one census, polled as the page polls it, and
// the process's resident memory is printed before, at its peak, once the census is in the book,
// and once it is removed. Prints figures, times nothing itself.
//
//   bench_census_memory [SOUPS [THREADS [LL,LU,EL,EU [DENSITY]]]]
//   (defaults 1000000, 3, 0,5,3,6, 2: a rule whose every soup leaves an oscillator of its own)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "automaton/session/CensusDesk.h"

namespace {

// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM"), or −1 where there is none.
double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) {
      std::istringstream words(line.substr(field.size() + 1));
      double kilobytes = 0;
      words >> kilobytes;
      return kilobytes / 1024;
    }
  }
  return -1;
}

void Report(const char* when) {
  std::printf("%-34s resident %8.1f MB, peak %8.1f MB\n", when, StatusMegabytes("VmRSS"),
              StatusMegabytes("VmHWM"));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t soups = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1'000'000;
  const int threads = argc > 2 ? std::atoi(argv[2]) : 3;
  TCensusOptions options;
  options.Rule = {0, 5, 3, 6};
  if (argc > 3 &&
      std::sscanf(argv[3], "%d,%d,%d,%d", &options.Rule.LiveLower, &options.Rule.LiveUpper,
                  &options.Rule.EmptyLower, &options.Rule.EmptyUpper) != 4) {
    std::fprintf(stderr, "bench_census_memory: the rule is LL,LU,EL,EU\n");
    return 2;
  }
  options.Density = argc > 4 ? std::atoi(argv[4]) : 2;

  Report("before");
  TCensusBook book;
  const auto start = std::chrono::steady_clock::now();
  {
    // As the page makes its desk: 500 rows, a summary every 150 ms.
    TCensusDesk desk(book, threads, 500, std::chrono::milliseconds(150));
    if (!desk.Start(options, soups)) {
      std::fprintf(stderr, "bench_census_memory: that rule makes no objects\n");
      return 2;
    }
    while (desk.Running()) {
      desk.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const TCensusEntry* kept = book.Find(CensusKeyOf(options));
  std::printf("%llu soups on %d threads in %.1f s, %zu distinct codes\n",
              static_cast<unsigned long long>(kept ? kept->Census.Soups() : 0), threads, seconds,
              kept ? kept->Census.Objects.size() : std::size_t{0});
  Report("the census in the book");
  book.Remove(CensusKeyOf(options));
  Report("the census removed");
  return 0;
}
