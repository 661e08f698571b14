// Shows a `WinAnimationScript` around the point at which it stands.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Economy
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var model
    readonly property var colors: [Theme.gold, Theme.bad, Theme.experience, Theme.gem, Theme.good, Theme.cream]

    View.of: model

    OnDemand {
        View.of: root.model.PartyBlast
        active: root.model.PartyBlast.activeInHierarchy

        SparkBurst {
            reach: 210
            count: 22
            color: Theme.gold
        }
    }

    OnDemand {
        View.of: root.model.CompletedParticles
        active: root.model.CompletedParticles.activeInHierarchy

        Item {
            id: shower

            property real progress

            NumberAnimation on progress { from: 0; to: 1; duration: 3000 }

            Repeater {
                model: 60

                Rectangle {
                    required property int index
                    // Multiples of an irrational number scatter evenly.
                    readonly property real lag: index * 0.7549 % 1
                    readonly property real fall: (shower.progress - 0.5 * lag) * 2

                    x: (index * 0.618 % 1 - 0.5) * Viewport.canvas.width + 30 * Math.sin(7 * fall + index)
                    y: (fall - 0.5) * (Viewport.canvas.height + 160)
                    width: 14 + index % 3 * 4
                    height: 3 + 11 * Math.abs(Math.sin(11 * fall + index))
                    rotation: index * 47 + fall * 420
                    color: root.colors[index % root.colors.length]
                    antialiasing: true
                }
            }
        }
    }
}
