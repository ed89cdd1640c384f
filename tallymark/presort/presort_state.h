#pragma once
// The presort's own values between its levels and after a sort.

namespace tallymark {

struct PresortState {};

}  // namespace tallymark
