// The desktop's windows are never hidden in the sense of a page in the
// background: nothing here ever tells the program's visibility otherwise.
#include "platform/PageVisibility.h"

namespace platform {

PageVisibility& ProgramPageVisibility()
{
    static PageVisibility visibility;
    return visibility;
}

}  // namespace platform
