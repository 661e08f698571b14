// The usual panel: a frame with a title ribbon and a close button around one child, which is made
// only while the panel is open and is given the size `contentWidth` x `contentHeight`. Up to
// 1140 x 540 fits every screen; anything larger is scaled down.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Ui

PanelView {
    id: root

    default property Component body
    // The title: a key, or a `Label`.
    property string titleKey
    property var titleLabel: null
    // The `Button` in the corner; null for none.
    property var closeButton: panel._closeButton
    property real contentWidth: 760
    // Negative for the child's implicit height.
    property real contentHeight: -1

    content: Item {
        PanelFrame {
            id: frame

            readonly property bool titled: root.titleKey !== "" || (root.titleLabel?.text ?? "") !== ""
            readonly property int sidePadding: 40
            readonly property int topPadding: titled ? 80 : 48
            readonly property int overhang: 44

            anchors.centerIn: parent
            anchors.verticalCenterOffset: overhang / 2 - 2
            width: inside.width + 2 * sidePadding
            height: inside.height + topPadding + sidePadding
            scale: Math.min(1, (root.width - 60) / width, (root.height - overhang - 16) / height)

            OnDemand {
                id: inside

                x: frame.sidePadding
                y: frame.topPadding
                width: root.contentWidth
                height: root.contentHeight < 0 ? undefined : root.contentHeight
                content: root.body
            }

            Ribbon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -frame.overhang
                width: Math.min(implicitWidth, frame.width - 130)
                visible: frame.titled
                key: root.titleKey
                label: root.titleLabel
            }

            OnDemand {
                x: frame.width - 66
                y: -24
                active: root.closeButton !== null
                CloseButton {
                    model: root.closeButton
                }
            }
        }
    }
}
