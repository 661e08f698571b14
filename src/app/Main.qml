// The window's content: the scene, and above it whatever outlives scenes.
import QtQuick
import Hearts.Platform

GameCanvas {
    id: root

    required property var app
}
