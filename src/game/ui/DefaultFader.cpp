/*
 * Both fades call the callback before returning, and skip an empty one.
 */
#include "game/ui/DefaultFader.h"

namespace gb::ui {

void DefaultFader::FadeIn(Finished onFinished) {
    if (onFinished) onFinished();
}

void DefaultFader::FadeOut(Finished onFinished) {
    if (onFinished) onFinished();
}

}  // namespace gb::ui
