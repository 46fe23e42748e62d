// Takes the peer connections of WebRTC out of a document's reach. The engine decides once a run whether its
// UDP may leave only through a proxy, and a run that began without one would send it around a proxy that
// came later. This runs in the page's own world, since that is where the page would build them.
//
// A frame that the page makes gets no script of ours before the page can reach into it, so the same is done
// to each window as it comes: a frame as it is inserted (the mutation event comes before the insertion
// returns), and a window that the page opens.
function () {
    const names = ["RTCPeerConnection", "webkitRTCPeerConnection", "RTCIceTransport", "RTCDataChannel",
                   "RTCRtpSender", "RTCRtpReceiver", "RTCSctpTransport", "RTCDtlsTransport"];
    const done = new WeakSet();
    const frameSelector = "iframe, frame, object, embed";

    const withdrawFrom = (view) => {
        let inside;
        try {
            inside = view && view.document && !done.has(view);
        } catch (error) {
            return; // another origin, which has a document of its own and gets our script
        }
        if (!inside)
            return;
        done.add(view);
        for (const name of names) {
            try {
                delete view[name];
                if (name in view)
                    Object.defineProperty(view, name, {value: undefined, configurable: false, writable: false});
            } catch (error) {
            }
        }
        const open = view.open;
        try {
            Object.defineProperty(view, "open", {
                configurable: false,
                writable: false,
                value: function (...args) {
                    const opened = Reflect.apply(open, this, args);
                    withdrawFrom(opened);
                    return opened;
                },
            });
        } catch (error) {
        }
        const framesIn = (node) => {
            const found = node.matches?.(frameSelector) ? [node] : [];
            return found.concat(Array.from(node.querySelectorAll?.(frameSelector) ?? []));
        };
        const withdrawFromFrames = (node) => {
            for (const frame of framesIn(node)) {
                try {
                    withdrawFrom(frame.contentWindow);
                } catch (error) {
                }
            }
        };
        try {
            view.document.addEventListener("DOMNodeInserted", (event) => withdrawFromFrames(event.target), true);
            withdrawFromFrames(view.document);
            for (let i = 0; i < view.length; ++i)
                withdrawFrom(view[i]);
        } catch (error) {
        }
    };
    withdrawFrom(window);
}
