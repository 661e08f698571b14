// Shows a `PirketNotification`.
import QtQuick
import Hearts.Platform

NoticePill {
    required property var model

    View.of: model._notificationPanel
    label: model._notificationMessage
}
