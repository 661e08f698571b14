// The panels of a `MainSceneUiManager` that are about the player and the app.
import QtQuick
import Hearts.App
import Hearts.Economy

Item {
    id: root

    required property var model
    readonly property alias levelUp: levelUp

    LevelUpView { id: levelUp; model: root.model.PanelLevelUp }
    CompensationView { model: root.model.PanelCompensationReward }

    ProfilePanelView { model: root.model._profilePanel }
    NameEditView { model: root.model._profilePanel }
    AvatarPanelView { model: root.model._avatarPanel }
    CardDesignsView { model: root.model.cardDesigns }

    MenuSettingsView { model: root.model._settingPanel }
    MoreSettingsView { model: root.model._settingPanel._moreSettingPanel }
    TestToolsView { model: root.model._settingPanel.TestTools }
    LanguagePanelView { model: root.model._languagePanel }
    AboutView { model: root.model._aboutpanel }
    LicencesView { model: root.model._OSPanel }
}
