/*
 * Collects work in a locked queue that RunPending empties on the thread calling it.
 */
#include "platform/base/main_thread.h"

#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

std::mutex queueLock;
std::vector<std::function<void()>> queue;
const std::thread::id mainThreadId = std::this_thread::get_id();

}  // namespace

void MainThread::Post(std::function<void()> work) {
  std::lock_guard<std::mutex> guard(queueLock);
  queue.push_back(std::move(work));
}

void MainThread::RunPending() {
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard<std::mutex> guard(queueLock);
    // Swapping the queue out lets the work run without the lock, so a work item can call Post
    // without deadlocking.
    ready.swap(queue);
  }
  for (auto& work : ready) work();
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == mainThreadId; }

}  // namespace engine
