#pragma once

namespace Velquin::Core::InappReview {

// Asks the store for its rating prompt and returns at once. A failure is only logged.
void Show();

}  // namespace Velquin::Core::InappReview
