import QtQuick

Item {
    id: root

    required property var scene
}
