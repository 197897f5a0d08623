#include "exact/TwoHalves.h"

#include <exception>
#include <system_error>
#include <thread>

namespace simplex {

bool TwoProcessors() { return std::thread::hardware_concurrency() > 1; }

void RunTwoHalves(bool parallel, const std::function<void(int half)>& work) {
  if (!parallel) {
    work(0);
    work(1);
    return;
  }
  std::exception_ptr failure;
  std::thread first;
  try {
    first = std::thread([&] {
      try {
        work(0);
      } catch (...) {
        failure = std::current_exception();
      }
    });
  } catch (const std::system_error&) {
    // No thread to be had (a limit of the system): both halves here.
    work(0);
    work(1);
    return;
  }
  try {
    work(1);
  } catch (...) {
    first.join();
    throw;
  }
  first.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace simplex
