// Cuts a list's path at a folder boundary to fit its title bar.
#include "common/list_caption.h"

namespace common {

std::string listCaption(const std::string& path, const std::function<bool(const std::string&)>& fits) {
    if (fits(path)) return path;
    const auto slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return path;
    const std::string cut = "\xE2\x80\xA6/";
    std::string best = cut + path.substr(slash + 1);
    // One more folder, whole, at each step, until one does not fit: a longer tail would not either.
    for (auto at = slash; at > 0;) {
        const auto before = path.rfind('/', at - 1);
        if (before == std::string::npos) break;
        std::string tail = cut + path.substr(before + 1);
        if (!fits(tail)) break;
        best = std::move(tail);
        at = before;
    }
    return best;
}

}  // namespace common
