#pragma once

#include <atomic>
#include <functional>
#include <stop_token>
#include <thread>
#include <vector>

// The threads of a run in the background: each runs one job until it returns or is asked to
// stop. An owner keeps its Workers as its last member, so that the threads stop before the
// rest that they read goes.
class TWorkers {
 public:
  TWorkers() = default;
  ~TWorkers() { Cancel(); }

  TWorkers(const TWorkers&) = delete;
  TWorkers& operator=(const TWorkers&) = delete;

  // `count` threads, each running `job` with its own stop token.
  void Start(int count, const std::function<void(const std::stop_token&)>& job) {
    Working = count;
    for (int thread = 0; thread < count; ++thread) {
      Threads.emplace_back([this, job](const std::stop_token& stop) {
        job(stop);
        --Working;
      });
    }
  }

  // Asks every thread to stop and returns once they have.
  void Cancel() {
    for (std::jthread& thread : Threads) {
      thread.request_stop();
    }
    Wait();
  }

  // Returns once every job has returned.
  void Wait() {
    for (std::jthread& thread : Threads) {
      if (thread.joinable()) {
        thread.join();
      }
    }
  }

  // Every job has returned, done or stopped.
  bool Finished() const { return Working.load() == 0; }

 private:
  std::atomic<int> Working{0};
  std::vector<std::jthread> Threads;
};
