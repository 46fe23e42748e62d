// Reports the page's calls of window.external.addFavorite.
function (report) {
    const longestText = 4000;
    // Each call brings up a modal dialog, so a page that called for ever would lock the user out.
    let unpromptedCallsLeft = 5;

    const onCall = ({ detail }) => {
        const [address, title] = Array.isArray(detail) ? detail : [];
        if (typeof address !== "string" || typeof title !== "string" || address.length > longestText)
            return;
        if (navigator.userActivation.isActive || unpromptedCallsLeft-- > 0)
            report("add-favorite", { address, title: title.slice(0, longestText) });
    };
    const listen = () => addEventListener("wayfarer-add-favorite", onCall);
    listen();
    // document.open() drops every listener, but no observer.
    new MutationObserver(listen).observe(document, { childList: true });
}
