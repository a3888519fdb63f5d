#pragma once

namespace gb::bots {

// Lets templates name the bot steering, movement behaviours and enemy sensing.
void RegisterBotComponents();

}  // namespace gb::bots
