#pragma once

#include <array>

#include <QString>

#include "view/view_state.h"

namespace quelmora {

/// What picking an entry of the command list does besides the redraw that follows it.
enum class CommandKind {
    ChooseFile,   ///< CurrentFile = the open dialog's choice; cancel ends the program
    Quit,         ///< ends the program
    Separator,    ///< nothing but the redraw
    Reload,       ///< File_Draw(CurrentFile)
    ClearLabels,  ///< every label removed
    ApplyPreset,  ///< the entry's view preset
};

struct CommandEntry {
    const char* text;  ///< the entry as listed, UTF-8
    CommandKind kind;
    Preset preset = Preset::Oblique;  ///< used by ApplyPreset only
};

/// The command list in list order.
inline constexpr std::array kCommandEntries{
    CommandEntry{"ファイル", CommandKind::ChooseFile},
    CommandEntry{"終了", CommandKind::Quit},
    CommandEntry{"--------------", CommandKind::Separator},
    CommandEntry{"補助線 表示/非表示", CommandKind::ApplyPreset, Preset::ToggleAux},
    CommandEntry{"再描画", CommandKind::Reload},
    CommandEntry{"ラベルクリア", CommandKind::ClearLabels},
    CommandEntry{"向き：斜め", CommandKind::ApplyPreset, Preset::Oblique},
    CommandEntry{"向き：上面", CommandKind::ApplyPreset, Preset::Top},
    CommandEntry{"向き：正面", CommandKind::ApplyPreset, Preset::Front},
    CommandEntry{"Sh1：0", CommandKind::ApplyPreset, Preset::Sh1Zero},
    CommandEntry{"Sh1：90", CommandKind::ApplyPreset, Preset::Sh1Ninety},
    CommandEntry{"Sh1：-90", CommandKind::ApplyPreset, Preset::Sh1MinusNinety},
    CommandEntry{"Sh2：0", CommandKind::ApplyPreset, Preset::Sh2Zero},
    CommandEntry{"Sh2：90", CommandKind::ApplyPreset, Preset::Sh2Ninety},
    CommandEntry{"Sh2：-90", CommandKind::ApplyPreset, Preset::Sh2MinusNinety},
    CommandEntry{"サイズ：大", CommandKind::ApplyPreset, Preset::SizeLarge},
    CommandEntry{"サイズ：小", CommandKind::ApplyPreset, Preset::SizeSmall},
    CommandEntry{"位置：下", CommandKind::ApplyPreset, Preset::PositionBottom},
    CommandEntry{"位置：中心", CommandKind::ApplyPreset, Preset::PositionCentre},
    CommandEntry{"Z比：0.7", CommandKind::ApplyPreset, Preset::ZRatio07},
    CommandEntry{"Z比：1.0", CommandKind::ApplyPreset, Preset::ZRatio10},
};

/// The entry the list shows after it is filled.
inline constexpr int kInitialCommandIndex = 6;

/// Returns the first entry of @p kind.
[[nodiscard]] constexpr const CommandEntry& commandOfKind(CommandKind kind) {
    for (const CommandEntry& entry : kCommandEntries) {
        if (entry.kind == kind) {
            return entry;
        }
    }
    return kCommandEntries.front();
}

/// Returns the text of entry @p index (0..20).
[[nodiscard]] QString commandText(int index);

}  // namespace quelmora
