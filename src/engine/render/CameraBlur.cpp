/*
 * Loads the sample offsets of a blur and, at the start, switches the effect off where it cannot
 * work.
 */
#include "engine/render/CameraBlur.h"

#include "engine/Engine.h"
#include "engine/platform/Json.h"
#include "engine/render/Display.h"

namespace spellbough {

BlurShader BlurShader::load(const std::string& name) {
    BlurShader shader;
    for (const JsonReader& tap : JsonReader::load(name + ".json")["taps"].items()) {
        const auto offset = tap.items(2);
        shader.taps.emplace_back(offset[0].number(), offset[1].number());
    }
    return shader;
}

void CameraBlur::onStart() {
    const Display* display = engine().display;
    // Without a display, as opposed to one that cannot blur, the effect stays on as long as it has
    // taps.
    if (!shader.taps.empty() && (!display || display->supportsBlur())) return;
    setEnabled(false);
    onNotSupported.emit();
    onNotSupported.clear();
}

} // namespace spellbough
