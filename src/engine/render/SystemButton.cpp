#include "engine/render/SystemButton.h"

// Apart from the rest of the window, for the X11 headers define names such as None and Bool.
#include <SDL_syswm.h>

namespace spellbough {

bool isSystemPrimaryPress(const SDL_Event& event) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& system = event.syswm.msg->msg.x11.event;
    return system.type == ButtonPress && system.xbutton.button == Button1;
#else
    (void)event;
    return false;
#endif
}

} // namespace spellbough
