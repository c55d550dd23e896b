/*
 * Keeps the hidden flag and emits HiddenChanged only when it changes.
 */
#include "platform/PageVisibility.h"

namespace platform {

void PageVisibility::SetHidden(bool hidden)
{
    if (hidden == hidden_)
        return;
    hidden_ = hidden;
    emit HiddenChanged(hidden);
}

}  // namespace platform
