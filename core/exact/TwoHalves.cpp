#include "exact/TwoHalves.h"

#include <exception>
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
  std::thread first([&] {
    try {
      work(0);
    } catch (...) {
      failure = std::current_exception();
    }
  });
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
