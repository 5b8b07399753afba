#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A thread of its own for one job at a time, which runs beside its caller until the caller waits for it.
// The thread is started with the first job.
class JobThread {
 public:
  JobThread() = default;
  JobThread(const JobThread&) = delete;
  JobThread& operator=(const JobThread&) = delete;
  ~JobThread();

  // Waits for the job before, if there is one. Whatever `job` reads or writes is the thread's until `Wait`.
  void Start(std::function<void()> job);
  // Returns at once if there is no job. A job's exception is thrown here.
  void Wait();

 private:
  void Run();

  std::mutex _mutex;
  std::condition_variable _changed;
  std::function<void()> _job;
  std::exception_ptr _failure;
  bool _isBusy = false;
  bool _isStopping = false;
  std::thread _thread;
};
