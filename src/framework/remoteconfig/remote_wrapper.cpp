/*
 * Waits for the remote manager, then loads at once if its data is there, or else subscribes to
 * load when it arrives; initialization ends either way, without waiting for the data.
 */
#include "framework/remoteconfig/remote_wrapper.h"

#include "framework/remoteconfig/remote_manager.h"

namespace Pelorix {

Routine RemoteWrapper::Initialize() {
  co_await UntilInitialized<RemoteManager>();
  if (RemoteManager::dataFetched) {
    LoadRemotes();
  } else {
    RemoteManager::remoteDataLoaded.Subscribe(this, &RemoteWrapper::LoadRemotesNow);
  }
  _initialized = true;
  OnInitialized.Raise();
}

void RemoteWrapper::LoadRemotesNow() {
  LoadRemotes();
  OnDataLoaded.Raise(_remoteDataLoaded);
}

}  // namespace Pelorix
