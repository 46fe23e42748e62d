// Takes the peer connections of WebRTC out of a document's reach. The engine decides once a run whether its
// UDP may leave only through a proxy, and a run that began without one would send it around a proxy that
// came later. This runs in the page's own world, since that is where the page would build them.
function () {
    for (const name of ["RTCPeerConnection", "webkitRTCPeerConnection", "RTCIceTransport", "RTCDataChannel"]) {
        try {
            delete window[name];
            if (name in window)
                Object.defineProperty(window, name, {value: undefined, configurable: false, writable: false});
        } catch (error) {
        }
    }
}
