#pragma once

#include <functional>

#include "engine/core/enum_names.h"
#include "engine/core/facility.h"

enum class ReviewError { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, StoreNotFound };
NAME_ENUM(ReviewError, NoError, ErrorRequestingFlow, ErrorLaunchingFlow, StoreNotFound);

// The store's rating prompt. Both steps answer on the main thread.
class ReviewService : public Facility<ReviewService> {
 public:
  using Answer = std::function<void(ReviewError)>;

  virtual void Request(Answer answer) = 0;
  // Shows the prompt that the last request prepared.
  virtual void Launch(Answer answer) = 0;

 protected:
  ~ReviewService() = default;
};
