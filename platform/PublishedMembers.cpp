#include "platform/PublishedMembers.h"

#include <algorithm>

namespace platform {

const PublishedMembers::FieldEntry* PublishedMembers::FindField(const QString& name) const {
    const auto found = std::find_if(fields_.begin(), fields_.end(), [&](const FieldEntry& f) { return f.name == name; });
    return found == fields_.end() ? nullptr : &*found;
}

const PublishedMembers::HandlerEntry* PublishedMembers::FindHandler(const QString& name) const {
    const auto found =
        std::find_if(handlers_.begin(), handlers_.end(), [&](const HandlerEntry& h) { return h.name == name; });
    return found == handlers_.end() ? nullptr : &*found;
}

}  // namespace platform
