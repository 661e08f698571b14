// One `ParticlesMover`: the flash at the origin, and each particle with its halo and sparkling trail.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform

Item {
    id: root

    required property var model

    View.of: model

    Art {
        x: -width / 2
        y: -height / 2
        width: 460
        height: 460
        rasterSize: Qt.size(160, 160)
        model: root.model.Flash
        sprite: "Images/effects/glow"
    }

    Repeater {
        model: root.model.Particles

        Item {
            id: particle

            required property var item
            required property int index
            readonly property point trail: item.trail

            View.of: item

            Art {
                anchors.centerIn: parent
                width: 150
                height: 150
                opacity: 0.55
                sprite: "Images/effects/glow"
            }

            Repeater {
                model: 4

                Art {
                    required property int index

                    x: particle.trail.x * (index + 1) / 3 - width / 2
                    y: particle.trail.y * (index + 1) / 3 - height / 2
                    width: 56
                    height: 56
                    scale: 1 - index * 0.18
                    opacity: 1 - index * 0.18
                    visible: particle.trail.y !== 0
                    sprite: "Images/icons/sparkle"
                }
            }

            // It tumbles as it moves, so it needs no clock of its own.
            Art {
                anchors.centerIn: parent
                width: 84
                height: 84
                rotation: 24 * Math.sin(particle.item.offset.y / 40 + particle.index)
                sprite: particle.item.source
            }
        }
    }
}
