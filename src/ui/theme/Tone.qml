// The colours of one raised thing, from its lit top to the lip that it stands on.
import QtQuick

QtObject {
    property color light
    property color base
    property color edge
    property color text: "#ffffff"
    property color textOutline: edge
}
