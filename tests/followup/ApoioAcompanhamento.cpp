/*
 * Opens a data module session on a copy of the database for the follow-up tests and closes it
 * again. Abre has to run first, because it creates `banco` and `dm`, which the SQL helpers and the
 * folder depend on, and turns on the log that Rastro reads. TearDown undoes the global state as
 * well, so the next test starts without this login or executable name.
 */
#include "ApoioAcompanhamento.h"
#include "support/VisualizadorTeste.h"
#include "core/uSessao.h"
#include "platform/os/Station.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include "shared/uGlobal.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTimer>

namespace teste {

void SessaoAcompanhamento::Abre(const QStringList& linhas)
{
    const QString modelo = test::ModeloComLinhas(linhas);
    ASSERT_FALSE(modelo.isEmpty());
    banco = test::TestDatabase::CopyOf(modelo, 3);
    dm = test::AbreSessaoSysdba(banco->Folder(), banco->Path());
    ASSERT_TRUE(dm->Database1.Connected());
    sCaminhoMorRel = Pasta() + "MorRel/";
    QDir().mkpath(sCaminhoMorRel);
    os::SetExecutableName("SISTEMA");
    ui.OnFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
    bGravaLog = true;
}

void SessaoAcompanhamento::TearDown()
{
    // Windows waiting for deletion go first, while the data module they may still refer to exists.
    // `dm` then goes before `banco`, the database it is connected to.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dm.reset();
    banco.reset();
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    bGravaLog = false;
    os::SetExecutableName({});
}

QStringList SessaoAcompanhamento::Rastro() const
{
    QFile f(ArquivoLogAtual());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split('\n');
}

void SessaoAcompanhamento::Executa(const QString& sql) { dm->ExecutaSQLComita(sql); }

QVariant SessaoAcompanhamento::Valor(const QString& sql)
{
    auto q = dm->CriarIbQuery();
    q->SetSQLText(sql);
    q->Open();
    return q->IsEmpty() ? QVariant() : q->Fields(0).AsVariant();
}

QString SessaoAcompanhamento::PdfDoVisualizadorFR(const std::function<void()>& mostrar, const QString& nome)
{
    return test::PdfDoVisualizadorFR(Pasta() + nome, mostrar);
}

} // namespace teste
