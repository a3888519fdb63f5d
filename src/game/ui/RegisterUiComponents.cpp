#include "game/ui/RegisterUiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RegisterUiComponents.h"
#include "game/ui/AnimatedValue.h"
#include "game/ui/BottomUpFader.h"
#include "game/ui/BumpCrossFader.h"
#include "game/ui/CloudsFader.h"
#include "game/ui/CloudsTransition.h"
#include "game/ui/DefaultFader.h"
#include "game/ui/InfoPopUp.h"
#include "game/ui/NotificationIcon.h"
#include "game/ui/OneClickButton.h"
#include "game/ui/RightLeftFader.h"
#include "game/ui/UiBackground.h"
#include "game/ui/UiRoot.h"

namespace gb::ui {

void RegisterUiComponents() {
    using engine::scene::ComponentRegistry;
    engine::ui::RegisterUiComponents();
    ComponentRegistry::Register<UiRoot>();
    ComponentRegistry::Register<UiBackground>();
    ComponentRegistry::Register<DefaultFader>();
    ComponentRegistry::Register<BottomUpFader>();
    ComponentRegistry::Register<RightLeftFader>();
    ComponentRegistry::Register<BumpCrossFader>();
    ComponentRegistry::Register<CloudsFader>();
    ComponentRegistry::Register<CloudsTransition>();
    ComponentRegistry::Register<InfoPopUp>();
    ComponentRegistry::Register<NotificationIcon>();
    ComponentRegistry::Register<AnimatedValue>();
    ComponentRegistry::Register<OneClickButton>();
}

}  // namespace gb::ui
