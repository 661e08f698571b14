// The `TableBanners`, each made only while it shows. Give it the whole canvas.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    component Overlay: OnDemand {
        required property var part

        View.of: part
        anchors.fill: parent
        active: part.active
    }

    required property var model

    Repeater {
        model: root.model.Bubbles.BidViewsList

        SeatBubbleView {
            required property var item

            model: item
        }
    }

    Overlay {
        part: root.model.Trophy.DeclarePanelForAnimation

        MomentBanner {
            titleKey: "Hearts Broken!"
            captionLabel: root.model.Trophy.DeclareAnimationText
            shade: Theme.danger.edge
            accent: Theme.bad

            Art {
                anchors.centerIn: parent
                width: 1100
                height: 760
                model: root.model.Trophy.ScreenCracked
                sprite: "Images/banners/cracks"
            }

            Art {
                anchors.fill: parent
                model: root.model.Trophy.WinnerTrophy
                sprite: root.model.Trophy.Hearts.active ? "Images/banners/hearts_broken" : "Images/banners/queen"
            }
        }
    }

    Overlay {
        part: root.model.QueenOfSpadesShown

        MomentBanner {
            titleKey: "Queen of Spades!"
            captionKey: "13 points for whoever takes this trick"
            shade: Theme.advertisement.edge
            accent: Theme.gem

            Art {
                anchors.fill: parent
                sprite: "Images/banners/queen"

                PuchukEffect {}

                // She shakes with laughter.
                SequentialAnimation on rotation {
                    loops: 4

                    NumberAnimation { to: -5; duration: 100; easing.type: Easing.OutSine }
                    NumberAnimation { to: 5; duration: 200; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 0; duration: 100; easing.type: Easing.InSine }
                }
            }
        }
    }

    Overlay {
        part: root.model.ShootTheMoonShown

        MomentBanner {
            titleKey: "Shot the Moon!"
            captionLabel: root.model.MoonShooterText
            shade: Theme.secondary.edge
            accent: Theme.gold

            Art {
                width: parent.width
                height: parent.height
                sprite: "Images/banners/moon"

                NumberAnimation on y { from: 160; to: 0; duration: 1100; easing.type: Easing.OutBack }
                NumberAnimation on scale { from: 0; to: 1; duration: 800; easing.type: Easing.OutCubic }
            }
        }
    }

    Overlay {
        part: root.model.PanelRoundComplete

        Item {
            Ribbon {
                View.of: root.model.PanelRoundComplete.MsgObject
                anchors.centerIn: parent
                key: "Round Complete"
            }
        }
    }

    Overlay {
        part: root.model.Notification.NotificationPanel

        Item {
            NoticePill {
                anchors.centerIn: parent
                label: root.model.Notification.notificationText
            }
        }
    }

    Overlay {
        part: root.model.WinScreen._winAnimationPanel

        WinScreenView {
            model: root.model.WinScreen
        }
    }
}
