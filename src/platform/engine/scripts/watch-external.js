// Reports the page's calls of window.external.addFavorite.
function (report) {
    const longestText = 4000;
    const onCall = ({ detail }) => {
        const [address, title] = Array.isArray(detail) ? detail : [];
        if (typeof address !== "string" || typeof title !== "string" || address.length > longestText)
            return;
        report("add-favorite",
               { address, title: title.slice(0, longestText), prompted: navigator.userActivation.isActive });
    };
    const listen = () => addEventListener("wayfarer-add-favorite", onCall);
    listen();
    // document.open() drops every listener, but no observer.
    new MutationObserver(listen).observe(document, { childList: true });
}
