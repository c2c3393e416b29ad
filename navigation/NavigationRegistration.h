#pragma once

// Fills what the navigation subsystem offers the others: the launch scene of the start-up hooks,
// the entries of the screen registry of the screens built here, and the host exports "refreshSetting" and
// "cppRegisterNotifId". Called once at start-up, after the Quran tables and the colour themes.
void registerNavigation();
