// The information beside a battle and after it.
#pragma once

namespace sortie::competition_effect {

// Ends the opening of a stage that has a boss.
void BossWarningBanner();

// The attacker's weapon, from its close-up's entrance to the end of the impact. The panel that is
// closed is the one opposite the target.
void WeaponPanelShowRouter();
void WeaponPanelObverse();
void WeaponPanelReverse();
void WeaponPanelCloseRouter();
void WeaponPanelRemoveObverse();
void WeaponPanelRemoveReverse();

// The acting skill's affixes pop up beside the attacker, and leave by themselves or with the panel.
void SkillAffixStrip();
void DismissAffixStrip();

// What each unit dealt and took. The battle screen handles the panel's controls.
void CombatDataDefaults();
void CombatDataPanel();
void CombatDataList();
// One unit against each of its opponents, while the button of its row is held.
void CombatDataDetail();

}  // namespace sortie::competition_effect
