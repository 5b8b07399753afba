/*
 * Runs jobs on a second thread that sleeps between them. One mutex and one condition variable
 * carry the handover: Start sets _isBusy, Run clears it, and Wait and the destructor sleep until
 * it is clear.
 */
#include "engine/core/job_thread.h"

#include <utility>

JobThread::~JobThread() {
  if (!_thread.joinable()) return;
  {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_isBusy; });
    _isStopping = true;
  }
  _changed.notify_all();
  _thread.join();
}

void JobThread::Start(std::function<void()> job) {
  Wait();
  if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
  {
    const std::scoped_lock lock(_mutex);
    _job = std::move(job);
    _isBusy = true;
  }
  _changed.notify_all();
}

void JobThread::Wait() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return !_isBusy; });
  // The exchange empties _failure, so each failure is thrown once. Start waits too, so it can
  // throw the previous job's failure.
  if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
}

void JobThread::Run() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _isBusy || _isStopping; });
    if (_isStopping) return;
    // The job runs unlocked.
    lock.unlock();
    std::exception_ptr failure;
    try {
      _job();
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    _failure = failure;
    _isBusy = false;
    _changed.notify_all();
  }
}
